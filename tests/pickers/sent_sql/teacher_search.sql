-- batch --
select T.tcher_no, T.tcher_cname, T.tcher_ename, S.NAME from VELM_DBASE..dn_tcher_mnger  AS T inner join      VELM_DBASE..SUB_CLASS AS S ON T.tcher_dep_id=S.CLASS_ID inner join        VELMCC_DB..user_data as c on T.tcher_no=c.ident    where T.tcher_cname like '%' and c.p_status='1' order by T.tcher_cname
-- batch --
select T.tcher_no, T.tcher_cname, T.tcher_ename, S.NAME from VELM_DBASE..dn_tcher_mnger  AS T inner join      VELM_DBASE..SUB_CLASS AS S ON T.tcher_dep_id=S.CLASS_ID inner join        VELMCC_DB..user_data as c on T.tcher_no=c.ident    where T.tcher_cname like '胡%' and c.p_status='1' order by T.tcher_cname
-- batch --
select T.tcher_no, T.tcher_cname, T.tcher_ename, S.NAME from VELM_DBASE..dn_tcher_mnger  AS T inner join      VELM_DBASE..SUB_CLASS AS S ON T.tcher_dep_id=S.CLASS_ID inner join        VELMCC_DB..user_data as c on T.tcher_no=c.ident    where T.tcher_cname like '胡'' or ''1''=''1%' and c.p_status='1' order by T.tcher_cname
