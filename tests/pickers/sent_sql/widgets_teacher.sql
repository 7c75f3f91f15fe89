-- batch --
SELECT NAME,DEP_SER FROM velm_dbase..SUB_CLASS where DEP_LEVEL=10 order by college
-- batch --
select a.NAME as college, b.NAME as department from VELM_DBASE..SUB_CLASS a join VELM_DBASE..SUB_CLASS b on a.DEP_SER=b.parent where b.CLASS_ID='CS__'
-- batch --
SELECT NAME, CLASS_ID from velm_dbase..SUB_CLASS where DEP_LEVEL in (20,21,22,32) and parent = 1 order by name
-- batch --
 select t.tcher_no,t.tcher_cname,T.tcher_ename,S.NAME,t.tcher_ename   from   VELM_DBASE..dn_tcher_mnger AS T inner join     VELM_DBASE..SUB_CLASS AS S  ON  T.tcher_dep_id=S.CLASS_ID inner join  VELMCC_DB..user_data as c on T.tcher_no=c.ident      where  c.p_status='1' and T.tcher_dep_id='CS__' order by T.tcher_cname  
-- batch --
select distinct substring(tcher_cname,1,1) from VELM_DBASE..dn_tcher_mnger where tcher_dep_id='CS__'  order by substring(tcher_cname,1,1) 
-- batch --
select T.tcher_no, T.tcher_cname, T.tcher_ename, S.NAME from VELM_DBASE..dn_tcher_mnger  AS T inner join      VELM_DBASE..SUB_CLASS AS S ON T.tcher_dep_id=S.CLASS_ID inner join        VELMCC_DB..user_data as c on T.tcher_no=c.ident    where T.tcher_cname like '胡%' and c.p_status='1' order by T.tcher_cname
-- batch --
 select t.tcher_no,t.tcher_cname,T.tcher_ename,S.NAME,t.tcher_ename   from   VELM_DBASE..dn_tcher_mnger AS T inner join     VELM_DBASE..SUB_CLASS AS S  ON  T.tcher_dep_id=S.CLASS_ID inner join  VELMCC_DB..user_data as c on T.tcher_no=c.ident      where  c.p_status='1' and T.tcher_dep_id='CS__' order by T.tcher_cname  
-- batch --
select distinct substring(tcher_cname,1,1) from VELM_DBASE..dn_tcher_mnger where tcher_dep_id='CS__'  order by substring(tcher_cname,1,1) 
